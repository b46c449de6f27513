set a11 "1,5"
set b11 "2"
press Somme
show
press Produit
set b55 "abc"
press Somme
parse "  7 "
format 3fd5555555555555
round 3f647ae147ae147b
