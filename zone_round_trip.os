[Surf_3_Zone_2]
Packing=5
PackCoef=10, 10, 20, 20
MicroType=3
MicroCoef=20, 0
SCType=1
Origin=0, 2.5, 0
Angle=0, 0, 0
LimitType=1
LimitUpper=1e+06, 42, 180
LimitLower=-1e+06, 0, -180

