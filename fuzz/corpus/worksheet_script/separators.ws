sep .
set a11 "1.5"
set b11 "2,5"
press Somme
sep ,
press Somme
sep ٫
set a11 "3٫25"
set b11 "1"
press Produit
show
