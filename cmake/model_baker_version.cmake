# cmake -DOUTPUT=header -DSOURCES=a;b;c -P model_baker_version.cmake: writes a header with a fingerprint of the code
# that builds models, which the model cache is keyed by.
set(contents "")
foreach(source ${SOURCES})
    file(SHA256 ${source} hash)
    string(APPEND contents "${hash}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
file(CONFIGURE OUTPUT ${OUTPUT}.new CONTENT "#pragma once\n\ninline constexpr char kModelBakerVersion[] = \"${version}\";\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
