# comment

  	
set a11 "a\"b\\c\td"
set a11 "\x"
set a11 "open
press Nothing
set z99 "1"
sep ab
sep 
show x
parse  "1"
format 3ff
press Somme
