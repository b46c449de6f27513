# A failed reading keeps the elements stored before the failing cell and
# leaves grid R and the message line as they were.
set b55 "5"
press Somme
# b55 is read last: all before it is stored, element (5,5) of MatN keeps 5.
set a11 "1"
set a55 "2"
set b11 "3"
set b54 "4"
set b55 "x"
press M_DETERMINANT
vars
show
# a55 and b11 both invalid: the failure quotes a55 and grid N is not read.
set a11 "6"
set a55 "p"
set b11 "q"
press Produit
vars
# An empty a11 fails every numeric command at the first cell.
set a11 ""
press Soustraction
press N_DETERMINANT
press InverserM
press AdjointeN
# A number beyond the largest double fails at its store, not as a conversion.
set a11 "1E400"
press Somme
vars
show
