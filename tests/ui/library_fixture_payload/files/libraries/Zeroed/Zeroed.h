// A library whose description holds a zero byte.
