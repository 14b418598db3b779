# Writes the SHA-256 of the cabinet as a header: cmake -DCABINET=... -DHEADER=... -P this file.
file(SHA256 ${CABINET} digest)
file(WRITE ${HEADER}
     "#pragma once\n\n"
     "// SHA-256 of the Respolt.cab built with this program; no other cabinet is installed.\n"
     "inline constexpr char kRespoltCabinetSha256[] = \"${digest}\";\n")
