[Common]
Name=Lens array on an N-BK7 plate
MonochromeSystem=1
LambdaW=0.587562
Lambda=0.486133,0.587562,0.656273
Weight=1,1,1
Temperature=20; Pressure=760
EnablePipe=0
N1=1
Coord=0
Difrac=1
Discrete=0
ShowRecommendation=1
Nd=64
Unit=0
AlfaM=0;
Nray=21; DrawAllRays=0
Nsurf=4
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=10

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=20; }
{ R=0; Glass="N-BK7_schott"; Dx=2; DextY=20; }
{ R=0; Glass=""; Dx=8.35; DextY=20; }
{ R=0; Glass=""; DextY=30; }

[Surface_2]
NRasterZones=1

[Surf_2_Zone_1]
Packing=2
PackCoef=2, 2, 2, 2
MicroType=3
MicroCoef=5, 0
SCType=0
Origin=0, 0, 0
Angle=0, 0, 0
LimitType=1
LimitUpper=1000000, 10, 180
LimitLower=-1000000, -1, -180.0001

[Remark]
Square 2 mm lenslets of radius 5 mm on the front face of a 2 mm plate; each
lenslet focuses its part of the beam on the image plane.
