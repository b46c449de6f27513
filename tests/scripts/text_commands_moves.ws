# Numeric variables filled first: DetM 32, MatM and MatR 2 times the identity.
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
press Somme
# Texts that are no numbers move unchanged.
set a12 "abc"
set a13 " "
set a14 ""
set a21 "1,5"
set a31 "\"x\""
set a45 "\tt"
set b11 "n11"
set b55 "n55"
press TransposerM
show
press copy_Res_N
press CopierNM
show
set b33 "é"
press CopierMN
press TransposerN
show
vars
