// Sketch.java below a package
