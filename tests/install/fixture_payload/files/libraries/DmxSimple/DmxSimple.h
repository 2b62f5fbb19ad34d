// DmxSimple.h
