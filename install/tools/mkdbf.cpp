// mkdbf: turns the readable text description of a table into a dBASE III file.
//
//   mkdbf DESCRIPTION OUTPUT.dbf [OUTPUT2.dbf ...]
//
// Every output gets the same table (language twins that share one layout).
// Exit status 0 on success, 1 when the description is faulty or a table cannot
// be written (the message names the file and line), 2 on wrong arguments.

#include "DescriptionReader.h"
#include "TableFileWriter.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mkdbf DESCRIPTION OUTPUT.dbf [OUTPUT.dbf ...]\n");
        return 2;
    }

    install::DescriptionReader reader;
    install::TableDescription description;
    if (!reader.read(argv[1], description)) {
        std::fprintf(stderr, "mkdbf: %s\n", reader.error().c_str());
        return 1;
    }

    install::TableFileWriter writer;
    for (int i = 2; i < argc; ++i) {
        if (!writer.write(description, argv[i])) {
            std::fprintf(stderr, "mkdbf: %s\n", writer.error().c_str());
            return 1;
        }
    }
    return 0;
}
