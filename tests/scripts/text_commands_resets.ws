set a11 "abc"
set b22 "x"
set R33 "r"
set Edit1 "message"
# A single-grid reset writes no sentence.
press M_Reset
show
press N_Reset
press Reset
show
# The determinant leaves grid R empty; copied into M, it makes the sum fail at a11.
press M_DETERMINANT
press copy_Res_M
press Somme
show
