# Sum, difference and product: values, sentences and the display of grid R.
# Right after start-up every input cell holds "0".
press Produit
show
# M(1,2) = 1 and N(2,1) = 1: row 1 of M times column 1 of N gives 1 at (1,1).
set a12 "1"
set b21 "1"
press Produit
show
# The difference is M - N, never the reverse.
press Soustraction
show
# M the identity and N(1,1) = 0,12345: the product shows thousandths while
# MatR keeps the full value; the sum shows up to 15 digits.
set a12 "0"
set b21 "0"
set a11 "1"
set a22 "1"
set a33 "1"
set a44 "1"
set a55 "1"
set b11 "0,12345"
press Produit
show
vars
press Somme
show
vars
