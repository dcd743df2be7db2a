[Common]
Name=Singlet 100 mm f/4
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
AlfaM=0,2,4;
Nray=21; DrawAllRays=0
Nsurf=4
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=25

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=60; }
{ R=100; Glass="N-BK7_schott"; Dx=5; DextY=30; }
{ R=-100; Glass=""; Dx=95.92; DextY=30; }
{ R=0; Glass=""; DextY=30; }

[Remark]
An equiconvex N-BK7 lens with the stop at its front face.
