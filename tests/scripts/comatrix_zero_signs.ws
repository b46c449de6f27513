# Every minor of the zero matrix is +0; the sign of the odd positions makes -0.
press AdjointeN
vars
show
