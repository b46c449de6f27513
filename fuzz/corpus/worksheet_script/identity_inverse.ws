set a11 "1"
set a22 "1"
set a33 "1"
set a44 "1"
set a55 "1"
set a12 "0,5"
press InverserM
copy_Res_M
press copy_Res_M
press InverserM
vars
