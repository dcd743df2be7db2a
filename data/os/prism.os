[Common]
Name=Equilateral N-BK7 prism at minimum deviation
MonochromeSystem=0
LambdaW=0.587562
Lambda=0.486133,0.587562,0.656273
Weight=1,1,1
Temperature=20; Pressure=760
EnablePipe=0
N1=1
Coord=1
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
Naper=2; Dentr=5

[Surfaces]
{ R=0; Glass=""; DextY=30; }
{ R=0; Glass="N-BK7_schott"; Dx=50; AlfaZ=-49.32; DextY=20; }
{ R=0; Glass=""; Dx=68.87; Dy=-6.62; AlfaZ=10.68; DextY=20; }
{ R=0; Glass=""; Dx=146.96; Dy=-69.08; AlfaZ=-38.64; DextY=40; }

[Remark]
A 60 degree prism turned for minimum deviation at the d line (38.6 degrees).
