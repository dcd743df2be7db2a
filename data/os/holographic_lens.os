[Common]
Name=Holographic lens 100 mm on an N-BK7 plate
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
AlfaM=0,1;
Nray=21; DrawAllRays=0
Nsurf=4
TurnSystem=0

ObjectFinite=0
ImageFinite=1

AutoSetPupilParameters=0
Naper=2; Dentr=10

[Surfaces]
{ R=0; Glass=""; Dx=10; DextY=30; }
{ R=0; Glass="N-BK7_schott"; Dx=3; DextY=20; }
{ R=0; Glass=""; Dx=100; DextY=20; }
{ R=0; Glass=""; DextY=30; }

[Surface_3]
Mhxy=1; Wlh=0.587562; pD=1; Quantum=2; Nv=1
Vh=-0.005;

[Remark]
A diffractive lens of 100 mm focal length recorded at the d line on the
back face of a plate.
