// Blink of release 0022
