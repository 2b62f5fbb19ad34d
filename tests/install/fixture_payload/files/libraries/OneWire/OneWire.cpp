// OneWire.cpp
