# Rows 1 and 3 of M are equal. The sum first fills MatR, which the refusal keeps.
set a11 "1"
set a12 "2"
set a13 "3"
set a14 "4"
set a15 "5"
set a21 "0"
set a22 "1"
set a23 "0"
set a24 "2"
set a25 "0"
set a31 "1"
set a32 "2"
set a33 "3"
set a34 "4"
set a35 "5"
set a41 "7"
set a42 "0"
set a43 "1"
set a44 "0"
set a45 "1"
set a51 "2"
set a52 "2"
set a53 "0"
set a54 "0"
set a55 "9"
press Somme
press InverserM
vars
show
# A diagonal of 1E-100: the determinant 10^-500 is stored as zero, so the inverse
# is refused although it exists.
set b11 "1E-100"
set b22 "1E-100"
set b33 "1E-100"
set b44 "1E-100"
set b55 "1E-100"
press InverserN
show
