# What a unit shows while it has a status. A frame is 4/30 second. For the notation see skills.fx.
# Enemies show these mirrored, so they hold no letters.

# Slow
effect 82 unit loop=12
  hoop:blue size=150x50>70x24 count=2 every=6 life=12 solid
  hourglass:gold at=-52,-120 orbit=0,4 size=30 life=12 keep solid

# Stun
effect 83 unit loop=8
  star:storm at=0,-146 orbit=38,9 size=24 count=3 life=8 keep solid

# Confusion
effect 84 unit loop=8
  spiral:pink at=0,-148 orbit=30,6 turn=0>360 size=32 count=2 life=8 keep solid

# Poison
effect 86 unit loop=12
  bubble:poison at=0,-80 spread=40,20 move=0,-70 size=12>28 count=6 every=2 life=8 solid
  skull:poison at=34,-120 move=0,-34 size=18>32 life=10 solid

# Invulnerable
effect 87 unit loop=12
  bubble:gold at=0,-68 size=176 life=12 keep solid
  glint:holy at=0,-68 orbit=76,76 size=34 count=3 life=12 keep

# Defence up; the game draws this and the next at low opacity
effect 91 unit loop=16
  shield:blue at=0,-50 orbit=54,14 size=36 count=2 life=16 keep solid

# Immune
effect 92 unit loop=12
  hoop:holy at=0,-4 move=0,-90 size=130x40 life=12 solid

# Marked
effect 93 unit loop=8
  target:red at=0,-70 size=80>50 life=8 solid

# Silence
effect 94 unit loop=8
  speech:white at=50,-130 orbit=0,3 size=38 life=8 keep solid
  ban:red at=50,-132 orbit=0,3 size=44 life=8 keep solid

# Sleep
effect 98 unit loop=12
  moon:holy at=-34,-146 orbit=0,3 size=30 life=12 keep solid
  bubble:ice at=20,-110 move=30,-56 size=10>32 count=3 every=4 life=11 solid

# Burn
effect 99 unit loop=8
  blaze:fire at=0,-16 spread=44,12 move=0,-70 size=58>22 count=8 every=1 life=6 solid

# Weakness
effect 100 unit loop=12
  down:violet at=0,-120 spread=52,10 move=0,70 size=26 count=4 every=3 life=8 solid

# Revival and summoning; plays once
effect 101 unit
  sigil:holy size=90x34>200x76 life=8 solid
  beam:holy at=0,20 size=80x120>170x300 life=7 stand
  wings:white at=0,-100 move=0,-40 size=80>190 start=1 life=7 solid
  glint:holy at=0,-20 spread=60,14 move=0,-150 size=44>18 count=8 every=0.5 life=4

# Struck by its own blow
effect 102 unit loop=8
  thorny_bubble:violet at=0,-68 turn=0>45 size=180 life=8 keep solid

# Loaded by every battle and never drawn
effect 85 unit
effect 88 unit
effect 89 unit
effect 90 unit
effect 95 unit
effect 96 unit
effect 97 unit
