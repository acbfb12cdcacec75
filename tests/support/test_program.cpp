/*
 * Builds the context over the fake seams and folder, and destroys it first.
 */
#include "test_program.h"

TestProgram::TestProgram()
    : m_ctx(std::make_unique<AppContext>(dialogs, clock, shell, busyPointer, folder()))
{
}

TestProgram::~TestProgram()
{
    m_ctx.reset();
}
