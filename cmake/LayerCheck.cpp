// Linked with one layer's library whole: the build fails when that library needs a layer above it.
int main()
{
    return 0;
}
