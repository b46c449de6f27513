set a11 "1E400"
press Somme
set a11 "2E4932"
press Produit
set a11 ""
press InverserM
set a11 "1E16"
set b11 "1"
press Produit
set a11 "1E308"
set b11 "1E308"
press Somme
show
