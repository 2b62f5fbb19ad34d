// A library without picture or description.
