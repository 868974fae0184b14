#pragma once

// What the process sets up before anything else runs, with the C library only.
class StartEnvironment {
public:
    // HOME from the password database when it is unset or empty: the settings and the socket
    // folders are found under it, and "/" is no home. A write to a closed pipe (a standard
    // error piped to a program that has ended) fails with EPIPE instead of ending the process
    // before the close sequence has saved. Programs this one starts get the default back.
    static void prepare();
};
