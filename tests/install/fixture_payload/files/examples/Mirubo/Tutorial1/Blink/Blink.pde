// Mirubo Blink
