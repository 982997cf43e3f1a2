# Sheets of light that the battle adds over a unit: sheet NAME FRAMES. For the notation see skills.fx.

sheet effect/effect_hit 5
  hoop:fire size=30>110 life=5
  flare:gold turn=15 size=80>120 life=4
  glint:gold fly=52,52 size=26>10 count=7 start=1 life=4

sheet effect/effect_critical 8
  hoop:red size=60>260 start=1 life=7
  blast:fire size=120>230 life=7
  streak:gold turn=-35 size=200>320 life=6
  streak:gold turn=50 size=140>260 start=1 life=6
  glint:gold fly=130,120 size=46>16 count=10 start=1 life=7

sheet effect/eff_heal 7
  hoop:lime size=80x30>170x60 life=7
  beam:green at=0,16 size=110x110>150x210 life=7 stand
  glint:lime at=0,-20 spread=54,16 move=0,-130 size=40>20 count=9 every=0.4 life=4
  cross:lime at=0,-50 spread=44,20 move=0,-90 size=24 count=3 every=1 life=5

sheet effect/eff_freezing 1
  ice_block:water at=0,16 size=160x180 life=1 keep stand
