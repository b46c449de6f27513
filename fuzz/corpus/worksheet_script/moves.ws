set R11 "x"
set R55 ""
press copy_Res_M
press copy_Res_N
press TransposerM
press CopierNM
press M_Reset
press N_Reset
press Reset
show
