# The driver's own syntax: ignored lines, bad lines of every kind, escapes,
# carriage returns, separators and hexadecimal digits in either case.

   
	 	
#no blank after the number sign

 # not a comment: the first character is a blank
	show
hello
SHOW
show 
 show
vars x
set  a11 "1"
set a11  "1"
set a11 "1" 
set a11 "1"x
set a11 "1"2"
set a11 "1
set a11 "1\"
set a11 "\n"
set a11 1
set a11
set a66 "1"
set c11 "1"
set edit1 "1"
set A11 "1"
press
press Fin
press somme
press Somme 
parse 7
parse "7" 
format 3ff000000000000
format 3ff00000000000000
format 3ff000000000000g
format +3ff000000000000
format 7ff0000000000000
round fff0000000000000
format 7ff8000000000000
round 7FF0000000000001
sep
sep 
sep ,,
sep 	
sep 
sep Ã
sep À¬
sep í €
sep eÌ

set a11 "a\\b\"c\td"
set a12 "ÿş x"
set a13 "2"
set a14 "xy"
set Edit1 ""
set R11 "\"\""
show
press Somme
set a11 "0"
press Somme
parse "\t5"
sep â‚¬
parse "-1â‚¬25"
parse "1,5"
format 3FF4000000000000
sep ğŸ˜€
format 3fF4000000000000
sep  
format bff4000000000000
sep ,
round 3F647AE147AE147B
format 8000000000000000
parse "-0"
format 4000000000000000