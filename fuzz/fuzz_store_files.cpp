// The store's files: a flash file, factory defaults and a record area must be
// refused or taken whole, never read past their end; what is taken must then
// be a well-formed area that writes keep well-formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/record_index.h"
#include "store/records.h"
#include "store/store_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string records, error;
    if (store::decode_flash(input, records, error) && !store::valid_records(records))
        std::abort();
    if (store::parse_defaults(input, records, error)) {
        if (!store::valid_records(records))
            std::abort();
        store::RecordIndex index;
        index.build(records);
        std::string out(store::kAreaSize, '\0');
        std::size_t written = 0;
        std::string_view value = input.substr(0, input.size() / 2);
        if (store::apply_write(records, "fuzz", &value, out, written) == store::WriteResult::Done &&
            !store::valid_records(std::string_view(out.data(), written)))
            std::abort();
        index.find(input.substr(0, 8));
    }
    return 0;
}
