# 10^308 + 10^308 lies beyond the largest double: the sum ends at that element.
# MatR holds the new elements before it and the old ones from it on; grid R and
# the message line show the previous command's result.
set a11 "3"
set a13 "1"
set b11 "2"
press Soustraction
set a11 "4"
set a12 "1E308"
set a13 "7"
set b12 "1E308"
press Somme
show
vars
# The next command computes as after start-up.
press Soustraction
show
vars
