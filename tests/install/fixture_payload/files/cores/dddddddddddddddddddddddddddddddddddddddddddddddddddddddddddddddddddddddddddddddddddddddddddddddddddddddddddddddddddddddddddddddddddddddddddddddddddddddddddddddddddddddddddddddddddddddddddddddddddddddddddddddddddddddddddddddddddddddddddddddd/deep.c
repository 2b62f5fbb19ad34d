// a core directory name too long for the path buffer
