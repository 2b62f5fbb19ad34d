// a core file outside any core directory
