// Base.java of release 0018
