// start
int begin = 0;
int skipped = 1;
// end
int tail = 2;
//! [part]
int snippetBody = 3;
//! [part]
