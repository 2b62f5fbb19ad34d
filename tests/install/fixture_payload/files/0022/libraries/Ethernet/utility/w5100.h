// w5100.h of release 0022
