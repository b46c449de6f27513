# The product's display: thousandths with ties to even, a failure part-way
# through grid R, and sums of products in extended precision.
# N the identity: R(1,1) is M(1,1), shown rounded to thousandths.
set b11 "1"
set b22 "1"
set b33 "1"
set b44 "1"
set b55 "1"
set a11 "0,0025"
press Produit
show
vars
set a11 "0,0035"
press Produit
show
set a11 "0,0005"
press Produit
show
# M the identity and row 1 of N (1; 2,0004; 1E16; 4; 0): the sum shows every
# element; the product rewrites R11 and R12, then fails at R13 and keeps the
# sum's sentence, while MatR holds the complete product.
set a11 "1"
set a22 "1"
set a33 "1"
set a44 "1"
set a55 "1"
set b12 "2,0004"
set b13 "1E16"
set b14 "4"
set b21 "5"
set b22 "0"
set b33 "0"
set b44 "0"
set b55 "0"
press Somme
show
press Produit
show
vars
# Row 1 of M (1; 2^60; -2^60; 0; 0) and column 1 of N (1; 1; 1; 0; 0): the next
# command after the failure sums in extended precision, where 1 + 2^60 is
# exact; 1 + 10^20 is not, and rounds to 10^20 before -10^20 is added.
set a12 "1152921504606846976"
set a13 "-1152921504606846976"
set a22 "0"
set a33 "0"
set a44 "0"
set a55 "0"
set b12 "0"
set b13 "0"
set b14 "0"
set b21 "1"
set b31 "1"
press Produit
show
set a12 "1E20"
set a13 "-1E20"
press Produit
show
vars
