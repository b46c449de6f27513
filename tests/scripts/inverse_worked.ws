# Determinant -6380; each element of the inverse is the reciprocal of -6380
# times a cofactor, so (3,1) is stored as -0.18244514106583071 (bfc75a5cc5188e86),
# not as the quotient 1164 / -6380 (bfc75a5cc5188e87).
set a11 "4"
set a12 "4"
set a13 "2"
set a14 "1"
set a15 "-7"
set a21 "-7"
set a22 "4"
set a23 "-8"
set a24 "-8"
set a25 "6"
set a31 "-5"
set a32 "7"
set a33 "-7"
set a34 "-6"
set a35 "-1"
set a41 "8"
set a42 "4"
set a43 "8"
set a44 "-4"
set a45 "8"
set a51 "-1"
set a52 "-7"
set a53 "-7"
set a54 "8"
set a55 "-4"
press InverserM
vars
show
