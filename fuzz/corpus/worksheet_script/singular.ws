press InverserM
press InverserN
set a11 "1"
set a22 "1"
set a33 "1"
set a44 "1"
press InverserM
show
