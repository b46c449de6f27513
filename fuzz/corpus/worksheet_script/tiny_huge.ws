set a11 "1E-320"
set b11 "1E-400"
set a12 "1,7976931348623157E308"
press Somme
press M_DETERMINANT
vars
