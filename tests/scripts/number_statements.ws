# Reading, writing and rounding single numbers, with the separator ",".
parse "+,5"
parse "-,"
parse "1E-320"
format 00000000000007e8
parse "1,7976931348623157E308"
parse "1,7976931348623159E308"
parse "1E4932"
parse "2E4932"
parse "1E5000"
parse "1E-400"
parse ""
format 3fd3333333333334
format 430c6bf52633ffff
format 43118b54f22aeb00
format 7fefffffffffffff
format 0000000000000001
format bf40624dd2f1a9fc
format 3ee4f8b588e368f1
# 9223372036854776, -9223372036854778 and 9223372036854774.
round 4340624dd2f1a9fc
round c340624dd2f1a9fd
round 4340624dd2f1a9fb
# -0.0004, 2.0005, 1.0005, -0.0025 and 1234567890.12345.
round bf3a36e2eb1c432d
round 4000010624dd2f1b
round 3ff0020c49ba5e35
round bf647ae147ae147b
round 41d26580b487e69b
format 41d26580b487df3c
