[Common]
Name=Plano-convex cylindrical lens 100 mm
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
Naper=2; Dentr=20

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=40; }
{ R=51.68; Glass="N-BK7_schott"; Dx=5; DextY=25; BoundTypeExt=3; DextX=25; }
{ R=0; Glass=""; Dx=96.7; DextY=25; BoundTypeExt=3; DextX=25; }
{ R=0; Glass=""; DextY=30; }

[Surface_2]
TypeAspher=6

[Remark]
A cylindrical lens: it focuses in the meridional (Y) section only.
