// OneWire example
