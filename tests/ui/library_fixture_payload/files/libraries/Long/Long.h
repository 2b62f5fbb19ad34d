// A library whose description is longer than the library page shows.
