# Writes OUTPUT: a C++ source holding every .json file under DATA_DIR as bytes, by its path there.
# Run as `cmake -DDATA_DIR=... -DOUTPUT=... -P EmbedData.cmake` at build time. The files are
# found here rather than passed in: a list of several would reach the command split apart.
file(GLOB_RECURSE DATA_FILES ${DATA_DIR}/*.json)
list(SORT DATA_FILES)
set(body "")
set(table "")
set(index 0)
foreach(file ${DATA_FILES})
  file(RELATIVE_PATH name ${DATA_DIR} ${file})
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char file${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${name}\", std::string_view(file${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.tmp
"// Generated from src/content/data/ at build time; edit the data files, not this.
#include \"content/kit/DataFiles.h\"

#include <utility>

namespace content {
namespace {
${body}
const std::pair<std::string_view, std::string_view> kFiles[] = {
${table}    {\"\", std::string_view()},
};
}  // namespace

std::optional<std::string_view> DataFile(std::string_view name) {
    for (const auto& [fileName, text] : kFiles) {
        if (!fileName.empty() && fileName == name) return text;
    }
    return std::nullopt;
}

std::vector<std::string_view> DataFileNames() {
    std::vector<std::string_view> names;
    for (const auto& entry : kFiles) {
        if (!entry.first.empty()) names.push_back(entry.first);
    }
    return names;
}

}  // namespace content
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
