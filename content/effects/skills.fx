# The animations of the active skills, numbered as their icons. A frame is 1/30 second. All is drawn as the
# player's side casts it; the game mirrors it for the enemy.
#
# effect NUMBER ORIGIN [flash=FRAME] [loop=FRAMES]
#   field    the corner of the screen        target  the feet of each target
#   self     the feet of a caster in the centre    caster  the feet of a caster at home
#   unit     the feet of the unit that has a status
# Below it, from back to front, its particles: MOTIF:PALETTE and any of
#   size=W or WxH, and >W or >WxH to grow    turn=DEGREES, and >DEGREES to spin
#   at=X,Y  where it starts       on=foes|front|allies  from the feet of each of those in turn
#   move=X,Y  over its life       spread=X,Y  scatter    fly=X,Y  burst outwards    orbit=X,Y  circle once
#   count=N  start=FRAME  every=FRAMES  life=FRAMES
#   solid  paint over, in place of adding light    keep  do not fade    stand  grow up from the ground

# Sweep
effect 1 field
  arc:red at=700,350 move=190,0 size=200x380>380x560 start=2 life=16
  arc:ice at=690,350 move=230,0 size=220x400>360x580 life=16
  streak:white on=front at=0,-70 turn=-30 size=120>300 count=3 start=6 every=2 life=10
  flare:gold on=front at=0,-70 size=60>220 count=3 start=8 every=2 life=10
  glint:gold on=front at=0,-70 fly=110,90 size=40>16 count=15 start=9 life=14

# Whirlwind
effect 2 field
  halo:teal at=760,400 move=200,0 size=380x480 life=36
  swirl:wind at=760,520 move=200,0 turn=0>900 size=120x50>200x70 life=34
  swirl:wind at=750,440 move=220,0 turn=60>960 size=170x70>290x110 start=1 life=34
  swirl:wind at=770,350 move=180,0 turn=120>1020 size=230x90>380x140 start=2 life=34
  swirl:wind at=750,250 move=210,0 turn=0>900 size=300x110>470x170 start=3 life=34
  leaf:lime at=780,480 move=180,-260 spread=10,60 orbit=170,50 size=40 count=9 every=0.5 life=30 solid

# Meteor
effect 4 field flash=17
  fireball:fire at=420,-120 move=440,470 turn=47 size=380>560 life=17 keep
  fireball:fire on=foes at=-330,-420 move=320,370 turn=47 size=170 count=6 start=6 every=3 life=10 keep
  hoop:fire at=890,440 size=160x70>760x340 start=18 life=18
  blast:fire at=890,370 size=260>620 start=17 life=20
  blast:fire on=foes at=0,-50 size=90>240 count=6 start=16 every=3 life=11
  glint:fire at=890,380 fly=330,250 size=60>20 count=14 start=20 life=20

# Wall of flame
effect 5 field
  halo:red on=front at=0,-50 size=200>340 count=3 every=3 life=30
  hoop:fire on=front size=60x24>260x90 count=3 every=3 life=14
  blaze:fire on=front at=0,24 size=110x70>190x290 count=3 start=2 every=3 life=27 stand
  blaze:fire on=front at=0,-20 spread=70,14 move=0,-170 size=110>40 count=27 start=4 every=0.8 life=12

# Slash
effect 6 target
  arc:ice at=-50,-70 move=50,0 turn=-25 size=170>270 life=10
  streak:ice at=0,-70 turn=40 size=130>360 start=4 life=10
  streak:red at=0,-70 turn=-40 size=130>360 start=10 life=11
  flare:gold at=0,-70 size=70>260 start=12 life=11
  glint:gold at=0,-70 fly=130,110 size=44>14 count=10 start=12 life=13

# Ice spikes
effect 7 field
  sigil:ice on=front size=90x34>250x96 count=3 every=3 life=30
  spikes:ice at=600,440 size=50x20>80x90 life=14 solid stand
  spikes:ice at=700,440 size=60x20>110x130 start=3 life=14 solid stand
  spikes:ice on=front at=0,30 size=110x30>170x220 count=3 start=7 every=3 life=22 solid stand
  flare:ice on=front at=0,-110 size=50>200 count=3 start=13 every=3 life=10
  glint:ice on=front at=0,-80 fly=120,110 size=40>14 count=15 start=14 every=0.4 life=14

# Blizzard
effect 9 field
  halo:blue at=880,380 size=520>700 life=40
  puff:blue at=720,400 spread=90,170 move=260,40 size=170>280 count=6 every=4 life=18
  streak:ice at=700,190 spread=150,170 move=300,260 turn=40 size=170 count=18 every=1.6 life=8
  snow:ice at=720,200 spread=150,170 move=280,240 turn=0>120 size=70 count=18 start=1 every=1.4 life=14
  flare:ice on=foes at=0,-70 size=60>220 count=6 start=26 every=1 life=10

# Thunderstorm
effect 10 field flash=26
  puff:violet at=880,80 spread=190,20 size=200x110>330x170 count=5 life=40
  fork:storm on=foes at=0,14 size=260x460 count=6 start=6 every=3 life=5 stand
  fork2:ice on=foes at=0,14 size=300x500 count=6 start=26 every=0.5 life=10 stand
  hoop:storm on=foes size=50x20>220x80 count=12 start=7 every=2 life=10
  flare:storm on=foes at=0,-30 size=90>220 count=12 start=6 every=2.2 life=8

# Arrow rain
effect 11 field
  streak:gold at=560,360 spread=70,40 move=130,-420 turn=-72 size=170 count=6 every=1 life=8
  streak:gold on=foes at=-190,-460 spread=40,20 move=170,370 turn=65 size=210 count=24 start=9 every=1 life=7 keep
  arrow:steel on=foes at=-170,-420 spread=40,20 move=170,370 turn=110 size=84 count=24 start=9 every=1 life=7 keep solid
  flare:gold on=foes at=0,-40 spread=40,20 size=50>140 count=24 start=16 every=1 life=6

# Poison cloud
effect 12 field
  puff:violet on=foes at=0,-30 move=20,-50 size=110>290 count=6 every=2 life=28 solid
  puff:poison on=foes at=0,-40 spread=50,20 move=-20,-70 size=70>190 count=12 start=3 every=1.4 life=20 solid
  bubble:poison on=foes at=0,-20 spread=60,20 move=0,-150 size=18>46 count=14 start=8 every=1.3 life=12
  skull:bone at=890,350 move=0,-90 size=90>200 start=16 life=22 solid

# Fireball
effect 13 target
  fireball:fire at=-460,-130 move=440,60 turn=8 size=130>210 life=11 keep
  blaze:fire at=-400,-130 move=380,50 size=50>20 count=4 start=2 every=1 life=10
  hoop:fire size=60x24>280x100 start=11 life=13
  blast:fire at=0,-70 size=110>290 start=11 life=16
  blaze:fire at=0,-50 fly=110,80 move=0,-50 size=64>24 count=9 start=13 life=15

# Quake
effect 14 field
  hoop:earth at=569,420 size=80x30>760x300 count=2 every=6 life=18
  crack:fire on=front size=100x40>300x110 count=3 start=7 every=2 life=26
  spikes:earth on=front at=0,30 size=130x20>180x170 count=3 start=10 every=2 life=21 solid stand
  puff:earth on=front fly=110,24 size=60>150 count=9 start=11 every=0.5 life=18
  rock:stone on=front at=0,-40 fly=120,60 move=0,-110 turn=0>120 size=46>28 count=12 start=11 every=0.5 life=16 solid

# Holy light
effect 15 field flash=22
  sigil:holy at=890,430 turn=0>90 size=260x150>560x360 life=40
  rays:holy at=890,130 size=120>440 start=2 life=34
  beam:holy on=foes at=0,30 size=40x560>170x620 count=6 start=10 every=2 life=18 stand
  glint:holy on=foes at=0,-20 spread=60,20 move=0,-190 size=54>20 count=16 start=16 every=0.8 life=13

# Darkness
effect 16 field
  halo:violet at=890,350 size=200>720 life=38
  swirl:shadow at=890,350 turn=0>540 size=620>200 life=24
  swirl:pink at=890,350 turn=90>630 size=440>140 start=2 life=22
  moon:violet at=890,350 size=60>190 start=4 life=24 solid
  hoop:violet at=890,350 size=100>700 count=2 start=23 every=4 life=13
  blaze:violet on=foes at=0,10 size=80x60>130x210 count=6 start=25 life=15 stand

# Lullaby
effect 17 field
  halo:violet at=890,360 size=420>660 life=42
  moon:holy at=900,190 move=0,-30 size=80>150 start=4 life=36 solid
  note:pink at=560,350 spread=30,110 move=380,-20 orbit=20,50 size=44>70 count=5 every=4 life=22 solid
  note:ice at=560,350 spread=30,150 move=400,20 orbit=20,60 size=36>60 count=5 start=2 every=4 life=22 solid
  glint:holy on=foes at=0,-190 spread=60,20 move=0,110 size=44>16 count=14 start=14 every=1 life=14

# Wave
effect 18 field
  halo:blue at=620,400 move=380,0 size=440x520 life=34
  wave:water at=600,320 move=400,0 size=120x80>270x270 life=28 solid stand
  wave:water at=590,450 move=430,0 size=130x90>290x290 start=2 life=28 solid stand
  wave:water at=580,580 move=470,0 size=140x100>310x310 start=4 life=28 solid stand
  puff:ice on=foes at=-20,-10 move=70,-30 size=70>190 count=6 start=12 every=2 life=14
  drop:water on=foes at=0,-110 fly=110,90 size=30>18 count=18 start=14 every=0.6 life=12 solid

# Confusion
effect 19 field
  halo:violet at=890,360 size=400>680 life=38
  hoop:pink at=890,360 size=60>620 count=4 every=6 life=18
  swirl:pink at=890,360 turn=0>720 size=200>480 life=36
  spiral:pink on=foes at=0,-150 turn=0>360 size=30>84 count=6 start=10 every=1.5 life=20 solid

# Smoke
effect 20 field
  bomb:iron at=480,260 move=370,130 size=60 life=10 keep solid
  blast:gold at=850,390 size=80>300 start=10 life=9
  puff:stone at=880,380 fly=170,170 size=110>300 count=12 start=11 every=0.4 life=24 solid
  puff:earth at=880,400 fly=210,190 size=60>200 count=8 start=13 every=0.6 life=20

# Seal
effect 21 field
  sigil:blue at=890,360 turn=0>90 size=760>440 life=36
  hoop:ice at=890,360 size=800>420 count=2 every=7 life=14
  rune:violet on=foes at=0,-80 size=170>76 count=6 start=10 every=2 life=18 solid
  flare:ice on=foes at=0,-80 size=60>210 count=6 start=18 every=2 life=9

# Vines
effect 22 field
  sigil:lime on=front size=90x34>240x90 count=3 every=3 life=30
  thorn:green on=front at=-30,24 size=70x30>130x220 count=3 start=4 every=3 life=24 solid stand
  thorn:lime on=front at=36,30 turn=-50 size=70x30>140x170 count=3 start=7 every=3 life=22 solid stand
  leaf:lime on=front at=0,-90 fly=120,90 turn=0>120 size=34>22 count=15 start=12 every=0.5 life=16 solid

# Fire breath
effect 23 caster
  flare:fire at=80,-90 size=60>200 life=30
  fireball:red at=110,-90 move=640,50 fly=40,210 size=90>380 count=14 start=4 every=1.8 life=14
  blast:fire at=110,-90 move=660,50 fly=40,170 size=50>300 count=20 start=4 every=1.3 life=14

# Healing
effect 24 field
  halo:green at=240,380 size=420>640 life=38
  sigil:lime on=allies size=70x26>190x70 count=6 every=1.5 life=28
  beam:jade on=allies at=0,20 size=60x80>150x260 count=6 start=5 every=1.5 life=24 stand
  cross:lime on=allies at=0,-40 spread=50,20 move=0,-140 size=24>42 count=18 start=8 every=1 life=14 solid

# War cry
effect 25 field
  hoop:fire at=569,340 size=60>900 count=3 every=5 life=16
  banner:red at=590,250 move=0,-50 size=80>170 life=32 solid
  blaze:red on=allies at=0,20 size=90x60>150x220 count=6 start=9 every=1 life=20 stand
  up:gold on=allies at=0,-60 spread=40,10 move=0,-120 size=46 count=12 start=12 every=1 life=13 solid

# Barrier
effect 26 field
  sigil:blue at=240,430 turn=0>90 size=240x150>520x360 life=36
  arc:water at=400,370 move=40,0 size=120x200>260x520 start=3 life=32
  shield:silver at=500,370 size=60>170 start=6 life=28 solid
  flare:ice at=470,320 size=40>200 start=18 life=11
  glint:ice on=allies at=0,-30 spread=50,20 move=0,-130 size=46>18 count=16 start=8 every=1 life=13

# Lightning
effect 27 target
  puff:violet at=0,-330 size=120x70>240x120 life=24
  fork:storm at=0,10 size=240x370 count=2 start=5 every=8 life=5 stand
  fork2:ice at=0,10 size=260x370 count=2 start=9 every=7 life=6 stand
  hoop:storm size=50x20>260x90 count=2 start=6 every=8 life=12
  flare:storm at=0,-50 size=100>260 count=2 start=6 every=9 life=10
  glint:storm at=0,-40 fly=120,90 size=40>14 count=10 start=14 life=12

# Arrow
effect 28 target
  target:red at=0,-70 size=200>80 life=16 solid
  streak:gold at=-620,-70 move=520,0 size=330x150 start=9 life=7 keep
  arrow:steel at=-540,-70 move=520,0 turn=45 size=120 start=9 life=7 keep solid
  hoop:gold at=10,-70 move=60,0 size=30x70>90x240 start=16 life=11
  flare:gold at=0,-70 size=80>250 start=16 life=10
  glint:gold at=20,-70 move=70,0 fly=80,80 size=40>14 count=9 start=16 life=12

# Tailwind
effect 29 field
  halo:teal at=240,380 size=420>640 life=36
  streak:wind at=40,370 spread=40,200 move=440,0 size=260x130 count=18 every=1.4 life=10
  swirl:wind on=allies at=0,-10 move=0,-110 turn=0>540 size=110x44>190x70 count=6 start=5 every=2 life=20
  feather:white at=80,380 spread=50,170 move=380,-60 orbit=10,30 size=44 count=8 every=2.5 life=18 solid

# Doubles
effect 31 self
  sigil:violet turn=0>90 size=120x46>400x150 life=36
  beam:violet at=0,30 size=70x120>220x380 start=4 life=28 stand
  figure:violet at=0,-70 fly=190,70 size=70>140 count=3 start=14 life=22
  glint:pink at=0,-10 spread=130,30 move=0,-210 size=50>18 count=18 start=4 every=1.2 life=13

# Empower
effect 32 self
  hoop:gold at=0,-70 size=420>70 count=2 every=5 life=11
  rays:gold at=0,-80 size=140>440 start=12 life=22
  blaze:fire at=0,30 size=130x90>230x320 start=12 life=22 stand
  hoop:fire size=80x30>420x150 start=13 life=14
  glint:gold at=0,-20 spread=100,20 move=0,-220 size=50>18 count=14 start=12 every=0.8 life=12

# First aid
effect 54 target
  sigil:lime size=70x26>200x76 life=28
  beam:jade at=0,20 size=60x80>150x250 start=3 life=24 stand
  heart:pink at=0,-110 move=0,-70 size=30>80 start=8 life=20 solid
  glint:lime at=0,-20 spread=60,14 move=0,-150 size=44>16 count=10 start=4 every=1.4 life=12

# Curse
effect 56 target
  sigil:violet size=70x26>220x84 life=30
  blaze:violet at=0,-10 spread=60,10 move=0,-130 size=90>36 count=12 start=3 every=1.3 life=12
  skull:violet at=0,-100 move=0,-60 size=50>130 start=9 life=21 solid
  hoop:pink at=0,-80 size=300>50 start=8 life=12
