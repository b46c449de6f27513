# DetM gets 32 first, so that the failing command below visibly keeps it.
set a11 "2"
set a12 "0"
set a13 "0"
set a14 "0"
set a15 "0"
set a21 "0"
set a22 "2"
set a23 "0"
set a24 "0"
set a25 "0"
set a31 "0"
set a32 "0"
set a33 "2"
set a34 "0"
set a35 "0"
set a41 "0"
set a42 "0"
set a43 "0"
set a44 "2"
set a45 "0"
set a51 "0"
set a52 "0"
set a53 "0"
set a54 "0"
set a55 "2"
press M_DETERMINANT
set R11 "avant"
set Edit1 "avant"
# 10^500 is beyond the double range: the store fails, nothing shown changes.
set a11 "1E100"
set a22 "1E100"
set a33 "1E100"
set a44 "1E100"
set a55 "1E100"
press M_DETERMINANT
# All 50 cells are read: the determinant of N fails on a cell of grid M.
set b11 "1E-100"
set b22 "1E-100"
set b33 "1E-100"
set b44 "1E-100"
set b55 "1E-100"
set a12 "abc"
press N_DETERMINANT
show
# 10^-500 is stored as zero, without failure.
set a12 "0"
press N_DETERMINANT
show
vars
