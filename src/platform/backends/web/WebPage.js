// `Module.fsDump()` prints the saved values as a console "store" line, as sim's `dump` does.
Module['fsDump'] = function () { Module['_fs_page_dump'](); };
