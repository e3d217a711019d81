# cmake -DOUTPUT=header -DSOURCES=a;b;c [-DNAME=constant] -P model_baker_version.cmake: writes a header with a
# fingerprint of the code that builds models, which the model cache is keyed by, or of other code that a cache of what
# it made is keyed by.
if(NOT NAME)
    set(NAME kModelBakerVersion)
endif()
set(contents "")
foreach(source ${SOURCES})
    file(SHA256 ${source} hash)
    string(APPEND contents "${hash}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(CONFIGURE OUTPUT ${OUTPUT}.new CONTENT "#pragma once\n\ninline constexpr char ${NAME}[] = \"${version}\";\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
