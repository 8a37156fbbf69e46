// A test file: read for nothing.
namespace TESTLOT_decl {
constexpr core::FieldDecl kFields[] = {{"TESTONLY", "TESTONLY", "CHARACTER1"}};
}
