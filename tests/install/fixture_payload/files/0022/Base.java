// Base.java of release 0022
